// Must not compile: the kit knows no subsystem.
#include "gui/exam/Form8.h"
