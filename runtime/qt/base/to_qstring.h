// The runtime's UTF-8 text as Qt's strings.
#pragma once

#include <QString>
#include <string_view>

namespace rt::qt {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rt::qt
