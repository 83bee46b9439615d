// The floor for quilvo-pack's figures: a process that reads the file it is given, whole, and
// exits. Built like the tool, so that the two differ only in what they do with the file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_file_floor FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 2;
  }
  std::vector<char> buffer(64 * 1024);
  ssize_t n = 0;
  while ((n = read(fd, buffer.data(), buffer.size())) > 0) {
  }
  close(fd);
  return n < 0 ? 2 : 0;
}
