// Conversions between the runtime's UTF-8 text and the UTF-16 of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace rt::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace rt::win32
