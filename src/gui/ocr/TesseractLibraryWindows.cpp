#include "gui/ocr/TesseractLibrary.h"

namespace zicalc {

// On Windows the engine is linked into the one executable (there is no system copy to share), so
// its functions are simply there.
const Tesseract* LoadTesseract()
{
    static const Tesseract linked{
        &TessBaseAPICreate,
        &TessBaseAPIDelete,
        &TessBaseAPIInit4,
        &TessBaseAPIEnd,
        &TessBaseAPISetVariable,
        &TessBaseAPISetPageSegMode,
        &TessBaseAPISetImage,
        &TessBaseAPISetSourceResolution,
        &TessBaseAPIRecognize,
        &TessBaseAPIGetUTF8Text,
        &TessBaseAPIMeanTextConf,
        &TessDeleteText,
        &TessBaseAPIClear,
        &TessMonitorCreate,
        &TessMonitorDelete,
        &TessMonitorSetCancelFunc,
        &TessMonitorSetCancelThis,
        &TessBaseAPIGetIterator,
        &TessResultIteratorDelete,
        &TessResultIteratorNext,
        &TessResultIteratorGetUTF8Text,
        &TessResultIteratorConfidence,
    };
    return &linked;
}

}  // namespace zicalc
