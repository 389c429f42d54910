#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/app/DataFolder.h"
#include "gui/app/DataFolderSetup.h"

// The resource is in a static library: nothing would pull it into the program otherwise.
static void InitStarterResource()
{
    Q_INIT_RESOURCE(starter);
}

namespace zicalc {

namespace {

namespace fs = std::filesystem;

// The user's roaming application-data folder (%APPDATA%), as the shell names it.
fs::path RoamingAppData()
{
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path);
    fs::path out = SUCCEEDED(result) && path != nullptr ? fs::path(path) : fs::path();
    ::CoTaskMemFree(path);
    return out;
}

// Makes a real file there and removes it again: the folder's rights, a read-only medium or a
// write-protected stick all show, where looking at attributes would not. (A 64-bit program is
// never redirected to the VirtualStore, so a file that lands here is really here.)
bool CanWriteIn(const fs::path& folder)
{
    const fs::path probe = folder / (L".zicalc-probe-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                     std::to_wstring(::GetTickCount64()));
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool wrote = ::WriteFile(file, "z", 1, &written, nullptr) != 0 && written == 1;
    ::CloseHandle(file);
    // A folder where files can be made but not removed takes no atomic rewrite either.
    const bool removed = ::DeleteFileW(probe.c_str()) != 0;
    return wrote && removed;
}

std::string MakeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::is_directory(folder, ec)) {
        return {};
    }
    if (fs::symlink_status(folder, ec).type() != fs::file_type::not_found) {
        return "同名的文件占用了这个位置";
    }
    return "无法创建这个文件夹";
}

}  // namespace

DataFolderSetup SetUpDataFolder()
{
    const fs::path program(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdWString());
    const fs::path appData = RoamingAppData();
    const fs::path user = appData.empty() ? fs::path() : appData / L"zicalc";
    const DataFolderChoice choice = ChooseDataFolder(program, user, {CanWriteIn, MakeFolder});
    QStringList problems;
    if (!choice.problem.empty()) {
        problems << QString::fromStdString(choice.problem);
    }
    const QString folder = QString::fromStdWString(choice.folder.wstring());
    if (!QDir::setCurrent(folder)) {
        problems << QStringLiteral("无法进入数据文件夹“%1”，题库与跑商时钟的文件都无法读写。").arg(folder);
        return {problems.join(QLatin1Char('\n'))};
    }
    // The starter bank travels inside the program (the zip holds no test.dat, so unzipping a new
    // version over the old folder never replaces the player's bank).
    InitStarterResource();
    QFile starter(QStringLiteral(":/zicalc/starter/test.dat"));
    const QByteArray starterBytes = starter.open(QIODevice::ReadOnly) ? starter.readAll() : QByteArray();
    const std::string seeded =
        SeedDataFolder(choice, choice.place == DataFolderPlace::UserFolder ? program : user,
                       std::string_view(starterBytes.constData(), static_cast<std::size_t>(starterBytes.size())));
    if (!seeded.empty()) {
        problems << QString::fromStdString(seeded);
    }
    return {problems.join(QLatin1Char('\n'))};
}

}  // namespace zicalc
