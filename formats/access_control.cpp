#include "formats/access_control.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace quilvo {

namespace {

constexpr mode_t NewFileRequest = 0666;  // what any program asks for when it creates a file

// The extended attributes that hold the access control list, which libacl carries.
constexpr std::string_view AclAttributePrefix = "system.posix_acl_";
// NFSv4's access control list, which libacl does not read: if it cannot be kept, the
// replacement would be open to whoever the list kept out.
constexpr std::string_view Nfs4AclAttribute = "system.nfs4_acl";

bool NoSupport(int error) { return error == ENOTSUP || error == ENOSYS; }

// errno after a failure, never 0, which would pass for success.
int Failure() { return errno != 0 ? errno : EIO; }

// Frees an access control list when it goes.
class Acl {
 public:
  explicit Acl(acl_t acl) : acl_(acl) {}
  ~Acl() {
    if (acl_ != nullptr) acl_free(acl_);
  }
  Acl(const Acl&) = delete;
  Acl& operator=(const Acl&) = delete;
  acl_t get() const { return acl_; }

 private:
  acl_t acl_;
};

// The process's umask, read without changing it (umask() would change it for every thread for a
// moment). When it cannot be read, the strictest mask, so that a new file is the owner's only.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
  }
  return 0077;
}

// Reads the value of one extended attribute; false when it cannot be read.
bool ReadAttribute(int fd, const char* name, std::vector<char>& value) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = fgetxattr(fd, name, nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = fgetxattr(fd, name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;  // else it grew meanwhile: ask its size again
  }
  return false;
}

// Copies every extended attribute but the access control list that libacl carries, skipping
// those that cannot be read or set (the security namespace, say, without the privilege). Returns
// 0, or the errno of an NFSv4 access control list that could not be kept.
int CopyExtendedAttributes(int from, int to) {
  std::vector<char> names;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = flistxattr(from, nullptr, 0);
    if (size <= 0) return 0;
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = flistxattr(from, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return 0;
    names.clear();
  }
  std::vector<char> value;
  for (std::size_t at = 0; at < names.size();) {
    const char* name = names.data() + at;
    const std::string_view nameView(name);
    at += nameView.size() + 1;
    if (nameView.starts_with(AclAttributePrefix)) continue;
    const bool mustKeep = nameView == Nfs4AclAttribute;
    if (!ReadAttribute(from, name, value)) {
      if (mustKeep) return Failure();
      continue;
    }
    if (fsetxattr(to, name, value.data(), value.size(), 0) != 0 && mustKeep) return Failure();
  }
  return 0;
}

// Sets the owner's permissions to read and write and those of the group class (the mask, or the
// owning group where the list has no mask) and of others to none, as mode 0600 would.
bool RestrictToOwner(acl_t acl) {
  bool hasMask = false;
  acl_entry_t entry;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
       which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    if (acl_get_tag_type(entry, &tag) != 0) return false;
    hasMask = hasMask || tag == ACL_MASK;
  }
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
       which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    acl_permset_t permissions;
    if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0) {
      return false;
    }
    const bool groupClass = tag == (hasMask ? ACL_MASK : ACL_GROUP_OBJ);
    if (tag != ACL_USER_OBJ && tag != ACL_OTHER && !groupClass) continue;
    if (acl_clear_perms(permissions) != 0) return false;
    if (tag == ACL_USER_OBJ &&
        (acl_add_perm(permissions, ACL_READ) != 0 || acl_add_perm(permissions, ACL_WRITE) != 0)) {
      return false;
    }
    if (acl_set_permset(entry, permissions) != 0) return false;
  }
  return true;
}

}  // namespace

namespace {
// The errno of the attributes or list that could not be kept, or 0.
int CarryAccessControlErrno(int from, int to) {
  if (const int error = CopyExtendedAttributes(from, to)) return error;
  const Acl acl(acl_get_fd(from));
  if (acl.get() == nullptr) return NoSupport(errno) ? 0 : Failure();
  if (!RestrictToOwner(acl.get())) return Failure();
  if (acl_set_fd(to, acl.get()) == 0) return 0;
  // A list that says no more than mode bits needs no support for lists to be kept.
  const int reason = Failure();
  return NoSupport(reason) && acl_equiv_mode(acl.get(), nullptr) == 0 ? 0 : reason;
}
}  // namespace

FileError CarryAccessControl(int from, int to) {
  if (const int error = CarryAccessControlErrno(from, to)) return SystemReason(error);
  return std::nullopt;
}

mode_t NewFileMode(const std::filesystem::path& folder) {
  const Acl acl(acl_get_file(folder.c_str(), ACL_TYPE_DEFAULT));
  if (acl.get() == nullptr) {
    return NoSupport(errno) ? NewFileRequest & ~CurrentUmask() : TemporaryFileMode;
  }
  // An empty list is no default list: the umask applies.
  if (acl_entries(acl.get()) == 0) return NewFileRequest & ~CurrentUmask();
  mode_t limit = 0;
  if (acl_equiv_mode(acl.get(), &limit) < 0) return TemporaryFileMode;
  return NewFileRequest & limit;
}

}  // namespace quilvo
