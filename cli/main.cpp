#include <iostream>
#include <string>
#include <vector>

#include "cli/pack_tool.h"
#include "formats/messages.h"

int main(int argc, char* argv[]) {
  quilvo::UseMessageCatalogue();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int status = quilvo::RunPackTool(arguments, std::cin, std::cout, std::cerr);
  // A report that could not be written all (a full disk, a closed pipe) is no success.
  if (!std::cout.flush()) {
    std::cerr << "quilvo-pack: "
              << quilvo::Translate("the report could not be written to the standard output")
              << '\n';
    return quilvo::PackToolTrouble;
  }
  return status;
}
