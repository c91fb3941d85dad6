// A writer that is not atomic, for proving that the kill test catches one:
// loaded with LD_PRELOAD, it makes every rename of a file empty the target,
// then copy the source into it a few bytes at a time (a slow disk), then
// remove the source. A kill in between leaves a target that holds a part of
// the new content.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

int realRename(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

int copyOver(int fromDir, const char* from, int toDir, const char* to) {
  const int in = openat(fromDir, from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  struct stat source {};
  if (fstat(in, &source) != 0 || !S_ISREG(source.st_mode)) {
    close(in);
    return realRename(fromDir, from, toDir, to, 0);  // a folder or a link: renamed as ever
  }
  std::vector<char> bytes(static_cast<size_t>(source.st_size));
  const bool whole = read(in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(in);
  if (!whole) return -1;
  const int out = openat(toDir, to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, source.st_mode & 07777);
  if (out < 0) return -1;
  constexpr size_t kPiece = 16;
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    const size_t piece = std::min(kPiece, bytes.size() - at);
    if (write(out, bytes.data() + at, piece) != static_cast<ssize_t>(piece)) {
      close(out);
      return -1;
    }
  }
  close(out);
  return unlinkat(fromDir, from, 0);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) { return copyOver(AT_FDCWD, from, AT_FDCWD, to); }

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  return copyOver(fromDir, from, toDir, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  return flags != 0 ? realRename(fromDir, from, toDir, to, flags) : copyOver(fromDir, from, toDir, to);
}
