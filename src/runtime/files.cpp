#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace rt {

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%S", &local);
    return buffer;
}

std::string lastError() {
    return std::strerror(errno);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Moves without replacing; EEXIST when the name is taken. Where the file system cannot rename
// that way, a hard link and an unlink do the same.
int moveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        int failure = errno;
        ::unlink(to.c_str());
        return failure;
    }
    return 0;
}

// Copies into a new file only (EEXIST when the name is taken); a partial copy is removed.
int copyNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return errno;
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return EISDIR;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        int failure = errno;
        ::close(in);
        return failure;
    }
    int failure = 0;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errno;
        if (n <= 0) break;
        if (!writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
            failure = errno != 0 ? errno : EIO;
            break;
        }
    }
    if (failure == 0 && ::fsync(out) != 0) failure = errno;
    if (::close(out) != 0 && failure == 0) failure = errno;
    ::close(in);
    if (failure != 0) ::unlink(to.c_str());
    return failure;
}

void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

KeptAside moveAside(const std::filesystem::path& file) {
    // Enough names for every damaged file of one second; a name is never reused.
    constexpr int TRIES = 1000;
    KeptAside kept;
    const std::string stamp = timestamp();
    auto nameFor = [&](int n) {
        std::string suffix = ".bad-" + stamp;
        if (n > 1) {
            suffix += '-';
            suffix += std::to_string(n);
        }
        std::filesystem::path aside = file;
        aside += suffix;
        return aside;
    };
    int failure = 0;
    for (int n = 1; n <= TRIES; ++n) {
        failure = moveNoReplace(file, nameFor(n));
        if (failure == 0) {
            kept.at = nameFor(n);
            syncDirectory(file.parent_path());
            return kept;
        }
        if (failure != EEXIST) break;
    }
    std::string moveError = std::strerror(failure);
    for (int n = 1; n <= TRIES; ++n) {
        failure = copyNoReplace(file, nameFor(n));
        if (failure == 0) {
            kept.at = nameFor(n);
            kept.copied = true;
            syncDirectory(file.parent_path());
            return kept;
        }
        if (failure != EEXIST) break;
    }
    kept.error = "cannot be moved (" + moveError + ") nor copied (" + std::strerror(failure) + ")";
    return kept;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& why,
                         const std::function<void(const std::filesystem::path&)>& beforeRename) {
    std::error_code ec;
    const std::filesystem::path dir = file.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    // A temporary file that an earlier run left is stale: it was never renamed, so the file
    // itself holds the last whole write. Whatever sits under that name, ours is made anew.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // Something that cannot be unlinked (a directory) holds the name: use a name of our own.
        temp = file;
        temp += ".tmp-XXXXXX";
        std::string pattern = temp.string();
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        temp = pattern;
        if (fd >= 0) ::fchmod(fd, 0644);
    }
    if (fd < 0) {
        why = "cannot make a temporary file: " + lastError();
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) why = lastError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = lastError();
    }
    if (ok && beforeRename) beforeRename(temp);
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        why = lastError();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

bool appendLine(const std::filesystem::path& file, std::string line) {
    line += '\n';
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, line);
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace rt
