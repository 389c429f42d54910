#include "gui/app/DataFolderSetup.h"

namespace zicalc {

// The launcher picks and fills the folder (and passes what went wrong as --message).
DataFolderSetup SetUpDataFolder()
{
    return {};
}

}  // namespace zicalc
