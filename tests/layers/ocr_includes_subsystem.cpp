// Must not compile: the text reader sits below the windows and knows none of them.
#include "gui/exam/Form8.h"
