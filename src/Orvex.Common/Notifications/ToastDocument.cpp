/*
 * Runs a text through Expat once, with no handlers, just to learn whether it is well formed, and
 * keeps the text itself.
 */
#include "Orvex.Common/Notifications/ToastDocument.h"

#include "base/Format.h"

#include <expat.h>

#include <memory>
#include <new>
#include <utility>

namespace Orvex::Common::Notifications {

ToastDocument::ToastDocument(std::string xml) : _xml(std::move(xml)) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    // Expat takes the length as an `int`, so a longer text is refused before the cast could change
    // its size.
    if (!parser || !std::in_range<int>(_xml.size())) {
        throw std::bad_alloc();
    }
    // `XML_TRUE` marks the end of the input, so an unclosed element is an error too.
    if (XML_Parse(parser.get(), _xml.data(), static_cast<int>(_xml.size()), XML_TRUE) != XML_STATUS_OK) {
        throw FormatException(Format("The toast is not well-formed XML at line {}: {}",
                                     XML_GetCurrentLineNumber(parser.get()),
                                     XML_ErrorString(XML_GetErrorCode(parser.get()))));
    }
}

} // namespace Orvex::Common::Notifications
