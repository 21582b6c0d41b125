/*
 * Keeps files readable and writable by the current user alone. locate splits a path into a base
 * folder and the names below it, openFolders walks down those names one descriptor at a time, and
 * openIn opens the file relative to the last folder, so no link below the base is followed. What
 * is opened below the base passes through own, which checks kind and owner and sets the mode. The
 * root and its refused flag are shared by all calls: after a failed setRoot, paths inside that
 * root are turned down until a later call succeeds.
 */
#include "engine/assets/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Appended to a database's file name. prepareDatabase checks the files named this way and
// moveDatabaseAside renames them with their database.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
constexpr const char* kLink = "is a link; links in the user data folder are not followed";

struct State {
    fs::path root;
    // Set while setRoot is checking and left set when it fails; locate reads it.
    bool refused = false;
};
State& st() {
    static State s;
    return s;
}

// A file descriptor closed with the object.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    // The source is left at -1; otherwise both objects would close the same number, which by the
    // second time could belong to another file.
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        // Without this test a move onto itself would close the descriptor and lose it.
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset() {
        // 0 is a valid descriptor, so only negative numbers mean empty.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::string shown(const fs::path& p) { return Log::escaped(p.string(), 300); }
std::string errText(int err) { return std::strerror(err); }

void refuse(const char* what, const fs::path& p, const char* reason) {
    Log::error(std::string("Private ") + what + " refused: " + shown(p) + " " + reason);
}

// Works on the text of the path, so ".." is folded without asking the disk about links. A trailing
// slash is dropped, "/a/b/" becoming "/a/b", because the last part must be a name for locate; "/"
// stays as it is.
fs::path normalised(const fs::path& p) {
    std::error_code ec;
    fs::path full = fs::absolute(p, ec);
    if (ec) full = p;
    full = full.lexically_normal();
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    return full;
}

// The missing folders of an absolute path, made 0700. These lie above the private part (the
// user data folder's own parents, or a folder a test names), so links there are followed.
bool makeParents(const fs::path& dir) {
    std::vector<fs::path> missing;
    std::error_code ec;
    // Climbs until a folder exists. For "/a/b/c" where only "/a" exists, the list is "/a/b/c",
    // "/a/b", and the loop below runs it backwards so that each parent is made before its child.
    for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        // The top folder is its own parent, so the climb would never end there without this.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is no failure: another process may have made the folder since the check above.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            Log::error("Could not make the folder " + shown(*it) + ": " + errText(errno));
            return false;
        }
    }
    return true;
}

// An open folder or file must be this user's, of the right kind; its mode is then set.
bool own(int fd, const fs::path& p, bool folder) {
    const char* what = folder ? "folder" : "file";
    struct stat s {};
    // Asks the descriptor, not the path, so the object checked is the one used afterwards even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &s) != 0) {
        Log::error("Could not inspect " + shown(p) + ": " + errText(errno));
        return false;
    }
    if (folder ? !S_ISDIR(s.st_mode) : !S_ISREG(s.st_mode)) {
        refuse(what, p, folder ? "is not a folder" : "is not a plain file");
        return false;
    }
    if (s.st_uid != ::geteuid()) {
        refuse(what, p, "belongs to another user");
        return false;
    }
    const mode_t want = folder ? 0700 : 0600;
    // The mask takes in the set-id and sticky bits too, so they are cleared along with group and
    // other access: a file of mode 0644 becomes 0600.
    if ((s.st_mode & 07777) != want && ::fchmod(fd, want) != 0) {
        Log::error("Could not make " + shown(p) + " owner-only: " + errText(errno));
        return false;
    }
    return true;
}

// Looks at the entry itself, not its target. False also covers an entry that is missing or cannot
// be inspected.
bool isLink(int dirFd, const std::string& name) {
    struct stat s {};
    return ::fstatat(dirFd, name.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(s.st_mode);
}

// name in the folder dirFd, never through a link; err holds errno when it fails.
Fd openChild(int dirFd, const std::string& name, int flags, int& err) {
    // O_NOFOLLOW guards only the last part of a path, so name must be a single part without
    // slashes. The 0600 counts only when flags contain O_CREAT.
    int fd = ::openat(dirFd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    // Copied at once, since the callers make further system calls, such as the one in isLink,
    // before they report it.
    err = fd < 0 ? errno : 0;
    return Fd(fd);
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers 6 from
// offset 4. On failure, the part already written stays in the file.
bool writeAll(int fd, std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Where a path lies: a base folder opened as it is, then folders below it opened without
// following links, then (for a file) its name.
struct Where {
    fs::path full;
    fs::path base;
    std::vector<std::string> folders;
    // Empty when a folder was located; its names are then all in folders.
    std::string name;
};

std::optional<Where> locate(const fs::path& path, bool folder) {
    Where w;
    w.full = normalised(path);
    const fs::path& root = st().root;
    // Compares whole path parts, so a root "/data/user" does not match "/data/user2/f". For
    // "/data/user/a/b.txt", f stops at "a" and folders becomes "a", "b.txt"; for a file, the last
    // one then moves to name.
    auto [r, f] = std::mismatch(root.begin(), root.end(), w.full.begin(), w.full.end());
    const bool inRoot = !root.empty() && r == root.end();
    if (inRoot) {
        if (st().refused) {
            Log::error("Private file refused: " + shown(w.full) + " is in a user data folder that was refused");
            return std::nullopt;
        }
        w.base = root;
        for (; f != w.full.end(); ++f) w.folders.push_back(f->string());
    } else {
        // Outside the root only the last part is opened without following links. For a file that
        // leaves folders empty, and its parent is opened as the base, with no check of owner or
        // mode.
        w.base = w.full.parent_path();
        w.folders.push_back(w.full.filename().string());
    }
    if (!folder) {
        if (w.folders.empty()) {
            refuse("file", w.full, "is the user data folder");
            return std::nullopt;
        }
        w.name = w.folders.back();
        w.folders.pop_back();
    }
    // openChild needs real names here, since ".." would climb out of the base. The path "/" has an
    // empty file name and ends here, without a log line.
    for (const std::string& part : w.folders)
        if (part.empty() || part == "." || part == "..") return std::nullopt;
    if (!folder && (w.name.empty() || w.name == "." || w.name == "..")) return std::nullopt;
    return w;
}

// The folder w names (for a file, the folder that holds it), made when create is set. A
// missing folder when create is not set gives nothing and no log line.
Fd openFolders(const Where& w, bool create) {
    if (create && !makeParents(w.base)) return {};
    // Opened without O_NOFOLLOW and not passed to own: the root was checked by setRoot, and other
    // bases are taken as they are.
    Fd dir(::open(w.base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        if (errno != ENOENT || create) Log::error("Could not open the folder " + shown(w.base) + ": " + errText(errno));
        return {};
    }
    fs::path at = w.base;
    for (const std::string& part : w.folders) {
        at /= part;
        int err = 0;
        Fd next = openChild(dir.get(), part, O_RDONLY | O_DIRECTORY, err);
        // Making a folder does not open it, so it is opened a second time. That open refuses links
        // as well, which covers an entry put there by someone else in between.
        if (!next && err == ENOENT && create) {
            if (::mkdirat(dir.get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
                Log::error("Could not make the folder " + shown(at) + ": " + errText(errno));
                return {};
            }
            next = openChild(dir.get(), part, O_RDONLY | O_DIRECTORY, err);
        }
        if (!next) {
            // Tested before ENOTDIR, because opening a link with O_NOFOLLOW and O_DIRECTORY can
            // report that same error.
            if (isLink(dir.get(), part)) refuse("folder", at, kLink);
            else if (err == ENOTDIR) refuse("folder", at, "is not a folder");
            else if (err != ENOENT) Log::error("Could not open the folder " + shown(at) + ": " + errText(err));
            return {};
        }
        if (!own(next.get(), at, true)) return {};
        // Closes the parent, which must stay open until the child has been opened relative to it.
        dir = std::move(next);
    }
    return dir;
}

// The file of w in its open folder. A missing file without O_CREAT gives nothing silently.
Fd openIn(int dirFd, const fs::path& full, const std::string& name, int flags) {
    int err = 0;
    // Non-blocking so that a pipe where the file should be cannot hang the open.
    Fd fd = openChild(dirFd, name, flags | O_NONBLOCK, err);
    if (!fd) {
        if (isLink(dirFd, name)) refuse("file", full, kLink);
        else if (err != ENOENT || (flags & O_CREAT)) Log::error("Could not open " + shown(full) + ": " + errText(err));
        return {};
    }
    // Turns down pipes and devices while the descriptor is still non-blocking; the flag is cleared
    // only for a plain file.
    if (!own(fd.get(), full, false)) return {};
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

Fd openFile(const Where& w, int flags) {
    // Only a call that may create the file may create its folders, so reading leaves the disk's
    // layout unchanged.
    Fd dir = openFolders(w, (flags & O_CREAT) != 0);
    if (!dir) return {};
    return openIn(dir.get(), w.full, w.name, flags);
}

// Counts whole seconds, so two calls within one second give the same text; moveDatabaseAside
// numbers its names for that case.
std::string utcStamp() {
    const std::time_t secs = static_cast<std::time_t>(DeviceClock::utcNowMs() / 1000);
    std::tm tm {};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

} // namespace

bool PrivateFiles::setRoot(const fs::path& dir, std::string* why) {
    st().root = normalised(dir);
    // Set before the first check, so each early return below leaves the folder refused.
    st().refused = true;
    const fs::path& root = st().root;
    auto fail = [&](const std::string& reason) {
        Log::error("User data folder " + shown(root) + " cannot be used: " + reason);
        if (why) *why = reason;
        return false;
    };
    if (!makeParents(root)) return fail("it could not be made");
    Fd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return fail(errno == ENOTDIR ? std::string("it is not a folder") : errText(errno));
    struct stat s {};
    if (::fstat(fd.get(), &s) != 0 || !S_ISDIR(s.st_mode)) return fail("it is not a folder");
    if (s.st_uid != ::geteuid()) return fail("it belongs to another user");
    // Has to come before the mode change. For root, a "/tmp" of mode 01777 passes the owner check,
    // and changing it to 0700 would shut out all other users.
    if (s.st_mode & S_ISVTX) return fail("it is a folder shared by several users");
    if ((s.st_mode & 07777) != 0700) {
        if (::fchmod(fd.get(), 0700) != 0) return fail("it cannot be made owner-only: " + errText(errno));
        // Only group and other bits give a warning: 0755 leaves 0055 and is reported, while 0500
        // is corrected silently.
        if (s.st_mode & 0077) Log::warning("User data folder " + shown(root) + " was open to other users; it is owner-only now");
    }
    st().refused = false;
    return true;
}

const fs::path& PrivateFiles::root() { return st().root; }

bool PrivateFiles::makeFolder(const fs::path& dir) {
    auto w = locate(dir, true);
    // The descriptor only proves that the folder opened and passed the checks; it is closed on
    // return. A folder that already exists counts as success.
    return w && openFolders(*w, true);
}

std::optional<std::string> PrivateFiles::read(const fs::path& file, size_t maxBytes) {
    auto w = locate(file, false);
    if (!w) return std::nullopt;
    Fd fd = openFile(*w, O_RDONLY);
    if (!fd) return std::nullopt;
    return readOpenFile(fd.get(), w->full, maxBytes);
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds
// either the old content or the whole new content. A failure before the rename leaves the old file
// untouched.
bool PrivateFiles::write(const fs::path& file, std::string_view content) {
    auto w = locate(file, false);
    if (!w) return false;
    Fd dir = openFolders(*w, true);
    if (!dir) return false;
    // The rename would replace a link rather than follow it, so without this test the link would
    // silently vanish.
    if (isLink(dir.get(), w->name)) {
        refuse("file", w->full, kLink);
        return false;
    }
    const std::string tmp = w->name + ".tmp";
    const fs::path tmpPath = w->full.parent_path() / tmp;
    // A leftover of an interrupted write goes first (unlinking never follows a link).
    ::unlinkat(dir.get(), tmp.c_str(), 0);
    // O_EXCL insists on a new file, so an entry that reappeared after the unlink makes the write
    // fail instead of being reused.
    Fd fd = openIn(dir.get(), tmpPath, tmp, O_WRONLY | O_CREAT | O_EXCL);
    if (!fd) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    bool ok = writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    // Saved before the close and the unlink, which may change errno.
    int err = ok ? 0 : errno;
    fd.reset();
    if (ok && ::renameat(dir.get(), tmp.c_str(), dir.get(), w->name.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlinkat(dir.get(), tmp.c_str(), 0);
        Log::error("Could not write " + shown(w->full) + ": " + errText(err));
    }
    return ok;
}

// Adds to the file in place, with no temporary copy and no fsync, so a failed call can leave part
// of content at the end.
bool PrivateFiles::append(const fs::path& file, std::string_view content) {
    auto w = locate(file, false);
    if (!w) return false;
    Fd fd = openFile(*w, O_WRONLY | O_APPEND | O_CREAT);
    if (!fd) return false;
    if (!writeAll(fd.get(), content)) {
        Log::error("Could not write " + shown(w->full) + ": " + errText(errno));
        return false;
    }
    return true;
}

bool PrivateFiles::prepareDatabase(const fs::path& file) {
    auto w = locate(file, false);
    if (!w) return false;
    Fd dir = openFolders(*w, true);
    // Creates an empty owner-only file if there is none, so the database library finds one with
    // the right mode. The descriptor is closed again at once.
    if (!dir || !openIn(dir.get(), w->full, w->name, O_RDONLY | O_CREAT)) return false;
    for (const char* side : kSideFiles) {
        const std::string name = w->name + side;
        int err = 0;
        // Only tells a missing side file from a present one; openIn then opens it again to check
        // it, set its mode and log any refusal.
        Fd probe = openChild(dir.get(), name, O_RDONLY | O_NONBLOCK, err);
        if (!probe && err == ENOENT) continue;  // made by the library when it needs it, with the file's mode
        if (!openIn(dir.get(), w->full.string() + side, name, O_RDONLY)) return false;
    }
    return true;
}

std::optional<fs::path> PrivateFiles::moveDatabaseAside(const fs::path& file) {
    auto w = locate(file, false);
    if (!w) return std::nullopt;
    Fd dir = openFolders(*w, false);
    if (!dir) return std::nullopt;
    const std::string stamp = ".unreadable-" + utcStamp();
    std::string aside = w->name + stamp;
    struct stat s {};
    // Looks for a free name: first the plain stamp, then "-2", "-3" and so on, with a limit so
    // that the search ends.
    for (int n = 2; ::fstatat(dir.get(), aside.c_str(), &s, AT_SYMLINK_NOFOLLOW) == 0 && n < 1000; ++n)
        aside = w->name + stamp + "-" + std::to_string(n);
    // The main file goes first; if it cannot be moved, the side files stay with it.
    if (::renameat(dir.get(), w->name.c_str(), dir.get(), aside.c_str()) != 0) {
        Log::error("Could not move " + shown(w->full) + " aside: " + errText(errno));
        return std::nullopt;
    }
    // The side files keep their suffix after the new name, so the library finds them with it.
    for (const char* side : kSideFiles) {
        const std::string from = w->name + side;
        const std::string to = aside + side;
        // A missing side file is normal. Other failures are logged, but the database has moved by
        // then, so its new path is still returned.
        if (::renameat(dir.get(), from.c_str(), dir.get(), to.c_str()) != 0 && errno != ENOENT)
            Log::error("Could not move " + shown(w->full.string() + side) + " aside: " + errText(errno));
    }
    return w->full.parent_path() / aside;
}

// Reads from the descriptor's current position and leaves closing it to the caller. Kind and size
// are checked here because the descriptor may come from outside this class, as in Assets.
std::optional<std::string> PrivateFiles::readOpenFile(int fd, const fs::path& shownAs, size_t maxBytes) {
    struct stat s {};
    if (::fstat(fd, &s) != 0) {
        Log::error("Could not read " + shown(shownAs) + ": " + errText(errno));
        return std::nullopt;
    }
    if (!S_ISREG(s.st_mode)) {
        Log::error("Could not read " + shown(shownAs) + ": it is not a plain file");
        return std::nullopt;
    }
    auto tooLarge = [&](size_t size) {
        Log::error("File " + shown(shownAs) + " is not read: its " + std::to_string(size) + " bytes are above the limit of " +
                   sizeText(maxBytes));
        return std::nullopt;
    };
    // Checked before the reserve, so an oversized file costs no memory.
    if (static_cast<uint64_t>(s.st_size) > maxBytes) return tooLarge(static_cast<size_t>(s.st_size));
    std::string out;
    out.reserve(static_cast<size_t>(s.st_size));
    char buf[64 * 1024];
    // Reads to the end of the file rather than to the size seen earlier. With a limit of 100, a
    // file of 90 bytes that grows to 120 passes the first check and is refused in the loop.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::error("Could not read " + shown(shownAs) + ": " + errText(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > maxBytes) return tooLarge(out.size());  // it grew while being read
    }
    return out;
}

std::string PrivateFiles::sizeText(size_t bytes) {
    // Larger units are used only when they divide evenly, so the text is exact: 2097152 gives "2
    // MB", 1572864 gives "1536 kB" and 1500 gives "1500 bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " kB";
    return std::to_string(bytes) + " bytes";
}

} // namespace engine
