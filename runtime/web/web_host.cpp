#include "web_host.h"

#include "page_bridge.h"

namespace rt::web {

void WebHost::BuildWindow() {
    page::BeginWindow(window().spec());
    for (const Control& c : window().controls()) {
        if (c.kind() != ControlKind::Timer)
            page::AddControl(c);
    }
    // Every element starts from its designed properties; the first Present shows them.
    shown_revision_.assign(window().controls().size(), ~std::uint64_t{0});
}

void WebHost::ShowWindow() {
    page::ShowWindow();
}

void WebHost::Present() {
    for (const Control& c : window().controls()) {
        auto& shown = shown_revision_[static_cast<std::size_t>(c.id())];
        if (c.kind() == ControlKind::Timer || shown == c.revision())
            continue;
        shown = c.revision();
        page::Update(c);
    }
    // Every time, not only when it changes: the browser may have moved its focus itself.
    page::Focus(focus());
}

void WebHost::ArmTimer(const Control& timer) {
    page::ArmTimer(timer.id(), timer.Interval());
}

void WebHost::DisarmTimer(const Control& timer) {
    page::DisarmTimer(timer.id());
}

void WebHost::RunMessageBox(std::string_view text) {
    MessageShown(text);
    page::RunMessageBox(window().spec().message_title, text);
}

void WebHost::EndMessageBox() {
    page::EndMessageBox();
}

void WebHost::ShowFatal(std::string_view what) {
    page::ShowFatal(window().spec().message_title, what);
}

}  // namespace rt::web
