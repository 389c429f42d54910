// Must not compile: a subsystem does not include the shell.
#include "gui/app/Form1.h"
