// Where the program keeps the player's files (test.dat, setting.ini) when it picks the folder
// itself, as the Windows build does (on Linux the launcher picks it and the program runs there).

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/app/FileIo.h"

namespace zicalc {

// The system's answers the choice depends on, passed in so the rule can be checked without them.
struct DataFolderChecks final {
    // Whether a file can really be made (and removed again) in the existing folder `folder`.
    std::function<bool(const std::filesystem::path& folder)> canWriteIn;
    // Makes `folder` (and its parents) when missing. Empty when it is a folder afterwards; else
    // why not, in Chinese.
    std::function<std::string(const std::filesystem::path& folder)> makeFolder;
};

enum class DataFolderPlace {
    BesideProgram,  // the program's own folder, as the old tool kept its files
    UserFolder,     // the user's own application-data folder (the program's folder is read-only)
    ReadOnly,       // neither can be written: the program shows what it finds and saves nothing
};

struct DataFolderChoice final {
    std::filesystem::path folder;
    DataFolderPlace place = DataFolderPlace::BesideProgram;
    std::string problem;  // Chinese, for the player; empty unless place is ReadOnly
};

// Beside the program when that folder takes a new file, so an old tool's folder works as it is and
// the whole folder can be copied to another PC; otherwise `userFolder` (made when missing). When
// neither can be written, the user folder if it exists (it holds the player's bank), else the
// program's folder, read-only, with the problem told. `userFolder` empty: the system named none.
DataFolderChoice ChooseDataFolder(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder,
                                  const DataFolderChecks& checks);

// Writes `bytes` to `target` unless something (a file, a folder, even a dangling link) is there
// already, or appears there while writing: a player's file is never replaced. `written` says
// whether it was.
struct SeedOutcome final {
    bool written = false;
    FileStatus status;
};
SeedOutcome SeedFileIfMissing(const std::filesystem::path& target, std::string_view bytes);

// Fills a fresh data folder at the start: test.dat and setting.ini (the clock's calibration) from
// `otherFolder`, the one not chosen (beside the program, or the user's folder), when they are
// there: they are the player's own, from the old tool or from an earlier start; else test.dat
// from `starterBank`. Nothing present is replaced and nothing is written to a ReadOnly choice.
// Empty when all went well; else what failed, in Chinese.
std::string SeedDataFolder(const DataFolderChoice& choice, const std::filesystem::path& otherFolder,
                           std::string_view starterBank);

}  // namespace zicalc
