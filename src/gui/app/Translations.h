#pragma once

class QCoreApplication;

namespace zicalc {

// Loads Qt's own Chinese texts (a text field's context menu, the file dialog) whatever language
// the system speaks: every other text of the program is Chinese too. False, with a line on stderr,
// when the translation file is not installed; the program then runs with Qt's English.
bool InstallQtChineseTranslations(QCoreApplication& app);

}  // namespace zicalc
