#pragma once
// Files and folders that are the user's alone: the user data folder and everything the app
// keeps in it (preferences, databases and their side files, record files, overrides).
//  - Folders are created 0700 and files 0600 whatever the umask; one that exists gets that
//    mode, set on its open descriptor, never by path.
//  - Below the user data folder no link is followed: a link, or anything but a folder or a
//    plain file of this user, where one should be is refused with a log line, and nothing
//    outside the folder is read, created or changed. The caller then keeps its data in
//    memory for the run. The user data folder itself may be reached through links.
// A path outside the user data folder (a file a test names) is checked from its own folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PrivateFiles {
public:
    // Far above any file the app keeps or ships; larger files are refused when read.
    static constexpr size_t kMaxReadBytes = 4 * 1024 * 1024;

    // Makes dir the user data folder: created with its missing parents when missing, made
    // 0700. Refused (false, logged, the reason also in *why, and every private file below
    // it refused too) when it is not a folder, belongs to another user or is a folder shared
    // by several users (sticky bit).
    static bool setRoot(const std::filesystem::path& dir, std::string* why = nullptr);
    static const std::filesystem::path& root();

    // A folder and its missing parents, each 0700.
    static bool makeFolder(const std::filesystem::path& dir);
    // Whole content. None when the file is missing (no log line), refused, unreadable or
    // larger than maxBytes (logged).
    static std::optional<std::string> read(const std::filesystem::path& file, size_t maxBytes = kMaxReadBytes);
    // Replaces the content in one step: a private temporary beside the file, synced, then
    // renamed over it. Folders are made as needed.
    static bool write(const std::filesystem::path& file, std::string_view content);
    static bool append(const std::filesystem::path& file, std::string_view content);

    // A SQLite file, which the library opens by path: folders made, the file created when
    // missing, 0600 set on it and on its side files ("-wal", "-shm", "-journal") that exist.
    // False (logged) when any of them is refused; the caller then opens nothing there.
    static bool prepareDatabase(const std::filesystem::path& file);
    // Renames an unreadable database and its side files, without following links, to
    // "<name>.unreadable-<UTC date and time>" in the same folder; the new path, or none.
    static std::optional<std::filesystem::path> moveDatabaseAside(const std::filesystem::path& file);

    // The bytes of an open file (also used for the read-only data files): refused with a
    // log line giving the limit when above maxBytes, or when it is not a plain file.
    static std::optional<std::string> readOpenFile(int fd, const std::filesystem::path& shownAs, size_t maxBytes);
    // "4 MB", "64 kB": a limit as the log states it.
    static std::string sizeText(size_t bytes);
};

} // namespace engine
