#include "web_host.h"

#include <algorithm>
#include <vector>

#include "page_bridge.h"
#include "runtime/core/host_texts.h"
#include "runtime/core/reading_order.h"

namespace rt::web {

void WebHost::BuildWindow() {
    ratio_ = page::Ratio();
    page::BeginWindow(window().spec(), ratio_);
    // The elements in the reading order, for assistive technology, each stacked by its
    // place front to back: the stacking is the window's, whatever the page's order.
    const std::vector<int> front_to_back = window().FrontToBack();
    const std::vector<int> reading_order = ReadingOrder(window());
    for (const int id : reading_order) {
        const auto place = std::find(front_to_back.begin(), front_to_back.end(), id);
        const int z_index = static_cast<int>(front_to_back.end() - place);
        page::AddControl(window().control(id), z_index, NamingLabel(window(), reading_order, id));
    }
    // Every element starts from its designed properties; the first Present shows them.
    changed_.emplace(window());
}

void WebHost::ShowWindow() {
    page::ShowWindow();
}

void WebHost::Present() {
    changed_->ForEachChanged(window(), [&](const Control& c) { page::Update(c, ratio_); });
    // Every time, not only when it changes: the browser may have moved its focus itself.
    page::Focus(focus());
}

void WebHost::RatioChanged(double ratio) {
    ratio_ = ratio;
    changed_.emplace(window());
    Present();
}

void WebHost::RunMessageBox(std::string_view text) {
    // The box is up before anything hears of it, and the wait for it comes after.
    page::ShowMessageBox(window().spec().message_title, text);
    MessageShown(text);
    page::WaitMessageBox();
}

void WebHost::CloseMessageBox() {
    page::CloseMessageBox();
}

void WebHost::ShowFatal(std::string_view what) {
    page::ShowFatal(window().spec().message_title, FatalErrorText(what));
}

}  // namespace rt::web
