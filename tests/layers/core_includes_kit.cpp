// Must not compile: core does not know the widgets.
#include "gui/widgets/DcButton.h"
