# Each layer of the tree is a library that exports only its own headers. Includes are rooted at
# src/ ("gui/widgets/DcButton.h"), so a layer's public include directory is a folder in the build
# tree holding a link to its own source folder and nothing else: a file of the kit that includes a
# subsystem's header, or a subsystem that includes another's, does not compile.
function(zicalc_export_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The Qt headers nearly every widget source includes, parsed once per library.
set(zicalc_widget_pch <QString> <QStringList> <QWidget> <QLabel> <QLineEdit> <QBoxLayout> <QGridLayout>
    <QGroupBox> <QComboBox> <QTimer> <QPointer> <QEvent> <QFont> <QFontMetrics> <QApplication>
    <memory> <vector> <string> <functional> <optional>)
