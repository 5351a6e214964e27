#pragma once

#include <string>
#include <string_view>

namespace app {

// `text` made safe inside the content or a quoted attribute of an SVG or HTML element.
std::string MarkupText(std::string_view text);

}  // namespace app
