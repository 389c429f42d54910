// Where the player's files (test.dat, setting.ini) live: the program reads and writes them in its
// current directory, which this makes the right folder before the main window reads them.

#pragma once

#include <QString>

namespace zicalc {

struct DataFolderSetup final {
    QString problem;  // what the player must be told (Chinese); empty when all is well
};

// On Linux the launcher has chosen the folder and started the program in it: nothing to do. On
// Windows: beside zicalc.exe when that folder takes a file, else the user's application-data
// folder ("%APPDATA%\zicalc", made when missing); a fresh folder gets the starter bank the
// program carries, and a player's bank is never replaced.
DataFolderSetup SetUpDataFolder();

}  // namespace zicalc
