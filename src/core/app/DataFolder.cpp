#include "core/app/DataFolder.h"

#include <system_error>
#include <utility>

namespace zicalc {

namespace fs = std::filesystem;

namespace {

// A path as the player reads it: UTF-8 from the path's own characters (a narrow string() would
// pass through the system's code page on Windows and lose a folder named in Chinese).
std::string Shown(const fs::path& path)
{
    const std::u8string text = fs::path(path).make_preferred().u8string();
    return "“" + std::string(text.begin(), text.end()) + "”";
}

bool Present(const fs::path& path)
{
    // Anything but a clear "not there" (a link to nowhere, a folder we may not look into) counts.
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

DataFolderChoice ChooseDataFolder(const fs::path& programFolder, const fs::path& userFolder,
                                  const DataFolderChecks& checks)
{
    if (checks.canWriteIn(programFolder)) {
        return {programFolder, DataFolderPlace::BesideProgram, {}};
    }
    std::string why;
    bool userFolderThere = false;
    if (userFolder.empty()) {
        why = "系统没有给出用户的应用数据文件夹";
    } else if (std::string made = checks.makeFolder(userFolder); !made.empty()) {
        why = "数据文件夹" + Shown(userFolder) + "无法使用：" + made;
    } else if (!checks.canWriteIn(userFolder)) {
        userFolderThere = true;
        why = "数据文件夹" + Shown(userFolder) + "是只读的";
    } else {
        return {userFolder, DataFolderPlace::UserFolder, {}};
    }
    const fs::path used = userFolderThere ? userFolder : programFolder;
    return {used, DataFolderPlace::ReadOnly,
            "程序所在的文件夹" + Shown(programFolder) + "不能写入，" + why + "。本次只能查看" + Shown(used) +
                "中的题库，题库与跑商时钟的改动都无法保存。请修复后重新启动。"};
}

SeedOutcome SeedFileIfMissing(const fs::path& target, std::string_view bytes)
{
    if (Present(target)) {
        return {};
    }
    bool appeared = false;
    // The last look before the rename: a file that arrived meanwhile (another program, a copy
    // from the player) wins, and the seed is dropped.
    FileStatus status = WriteFileAtomically(target, bytes, [&appeared](const fs::path& resolved) {
        appeared = Present(resolved);
        return appeared ? FileStatus{"已经存在", FileError::Changed} : FileStatus{};
    });
    if (appeared) {
        return {};
    }
    const bool written = status.ok();
    return {written, std::move(status)};
}

std::string SeedDataFolder(const DataFolderChoice& choice, const fs::path& otherFolder, std::string_view starterBank)
{
    if (choice.place == DataFolderPlace::ReadOnly) {
        return {};
    }
    std::string problems;
    const auto seed = [&](const char* name, std::string_view fallback, bool hasFallback) {
        const fs::path target = choice.folder / name;
        if (Present(target)) {
            return;
        }
        std::string bytes(fallback);
        bool have = hasFallback;
        // The player's own files in the other folder (an old tool's beside the program, or those
        // of an earlier start from a folder that could not be written) come along.
        if (!otherFolder.empty()) {
            const FileRead own = ReadRegularFile(otherFolder / name);
            if (own.ok()) {
                bytes = own.bytes;
                have = true;
            }
        }
        if (!have) {
            return;
        }
        const SeedOutcome outcome = SeedFileIfMissing(target, bytes);
        if (!outcome.status.ok()) {
            problems += (problems.empty() ? "" : "\n") + std::string("无法在数据文件夹中放入") + name + "：" +
                        outcome.status.error;
        }
    };
    seed("test.dat", starterBank, !starterBank.empty());
    seed("setting.ini", {}, false);
    return problems;
}

}  // namespace zicalc
