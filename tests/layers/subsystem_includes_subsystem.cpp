// Must not compile: a subsystem does not include another one.
#include "gui/exam/Form8.h"
