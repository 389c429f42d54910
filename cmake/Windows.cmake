# The Windows build (`make windows`, cross-built with a static Qt from scripts/build-windows-deps):
# one zicalc.exe with nothing to install beside it but the OCR model.
set(ZICALC_APP_ID io.github.zicalc.Zicalc)

# A GUI program (no console window opens), and no libstdc++, libgcc or winpthread DLL to chase.
set_target_properties(zicalc PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(zicalc PRIVATE -static -static-libgcc -static-libstdc++)

# The icon, drawn as SVG, is rendered at the sizes Explorer and the taskbar ask for and packed
# into one .ico; the resource script adds the manifest and the version information.
enable_language(RC)
find_program(ZICALC_RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(generated ${CMAKE_BINARY_DIR}/windows-resources)
file(MAKE_DIRECTORY ${generated})
set(zicalc_icon_images)
foreach(size 16 24 32 48 64 256)
  add_custom_command(
    OUTPUT ${generated}/icon-${size}.png
    COMMAND ${ZICALC_RSVG_CONVERT} -w ${size} -h ${size} ${PROJECT_SOURCE_DIR}/data/${ZICALC_APP_ID}.svg
            -o ${generated}/icon-${size}.png
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${ZICALC_APP_ID}.svg
    VERBATIM)
  list(APPEND zicalc_icon_images ${generated}/icon-${size}.png)
endforeach()
set(ZICALC_WINDOWS_ICON ${generated}/zicalc.ico)
add_custom_command(
  OUTPUT ${ZICALC_WINDOWS_ICON}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${ZICALC_WINDOWS_ICON} ${zicalc_icon_images}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_ico.py ${zicalc_icon_images}
  COMMENT "Making the Windows icon"
  VERBATIM)
set(ZICALC_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/zicalc.manifest)
# The binary version fields hold numbers (4.03 is 4,3 there); the text fields keep "4.03".
math(EXPR ZICALC_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR}")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/zicalc.rc.in ${generated}/zicalc.rc @ONLY)
set_source_files_properties(${generated}/zicalc.rc PROPERTIES OBJECT_DEPENDS
                                                              "${ZICALC_WINDOWS_ICON};${ZICALC_WINDOWS_MANIFEST}")
target_sources(zicalc PRIVATE ${generated}/zicalc.rc)
