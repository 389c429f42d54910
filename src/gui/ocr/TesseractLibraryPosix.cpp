#include <dlfcn.h>

#include <optional>
#include <type_traits>

#include "gui/ocr/TesseractLibrary.h"

namespace zicalc {

// The engine's library is loaded on the first reading rather than linked: it brings some eighty
// shared libraries with it (network, archive and crypto ones among them), which would cost every
// start of the program time and memory for a feature used only in the exam.
const Tesseract* LoadTesseract()
{
    static const std::optional<Tesseract> loaded = []() -> std::optional<Tesseract> {
        void* library = dlopen(ZICALC_TESSERACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        Tesseract t;
        bool complete = true;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function != nullptr;
        };
        resolve(t.create, "TessBaseAPICreate");
        resolve(t.destroy, "TessBaseAPIDelete");
        resolve(t.init, "TessBaseAPIInit4");
        resolve(t.end, "TessBaseAPIEnd");
        resolve(t.setVariable, "TessBaseAPISetVariable");
        resolve(t.setPageSegMode, "TessBaseAPISetPageSegMode");
        resolve(t.setImage, "TessBaseAPISetImage");
        resolve(t.setSourceResolution, "TessBaseAPISetSourceResolution");
        resolve(t.recognize, "TessBaseAPIRecognize");
        resolve(t.getUtf8Text, "TessBaseAPIGetUTF8Text");
        resolve(t.meanTextConf, "TessBaseAPIMeanTextConf");
        resolve(t.deleteText, "TessDeleteText");
        resolve(t.clear, "TessBaseAPIClear");
        resolve(t.createMonitor, "TessMonitorCreate");
        resolve(t.deleteMonitor, "TessMonitorDelete");
        resolve(t.setCancelFunc, "TessMonitorSetCancelFunc");
        resolve(t.setCancelThis, "TessMonitorSetCancelThis");
        resolve(t.getIterator, "TessBaseAPIGetIterator");
        resolve(t.deleteIterator, "TessResultIteratorDelete");
        resolve(t.next, "TessResultIteratorNext");
        resolve(t.iteratorText, "TessResultIteratorGetUTF8Text");
        resolve(t.iteratorConfidence, "TessResultIteratorConfidence");
        if (!complete) {
            return std::nullopt;
        }
        return t;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace zicalc
