// Must not compile: core is standard C++ only.
#include <QString>
