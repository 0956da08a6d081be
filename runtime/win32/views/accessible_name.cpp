/*
 * Gives an edit box its label's caption as accessible name by subclassing the box and answering
 * WM_GETOBJECT. The first request that finds a label has oleacc make the system's accessible and
 * wraps it in an object that replaces the name and passes nearly everything else on; later
 * requests get the same wrapper. The wrapper is reference counted and may outlive the box, so
 * WM_NCDESTROY cuts its link to the label before giving up the box's own reference. Where a label
 * or a library function is lacking, the box gives its default answer.
 */
#include "runtime/win32/views/accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

#include <optional>

#include "runtime/core/reading_order.h"
#include "runtime/win32/base/text.h"

namespace rt::win32 {

namespace {

// oleacc (and oleaut32, which it loads), loaded when a reader first asks, so that a start
// does not pay for them.
struct Oleacc {
    // decltype takes only the type from the headers and imports nothing. A pointer stays null when
    // its library or function is not found.
    decltype(&CreateStdAccessibleObject) create_standard = nullptr;
    decltype(&LresultFromObject) lresult_from_object = nullptr;
    decltype(&SysAllocStringLen) alloc_string = nullptr;

    static const Oleacc& Get() {
        // Built once, on the first call; a failure is kept too and not retried. The libraries are
        // never freed, so the pointers stay good.
        static const Oleacc loaded = [] {
            Oleacc oleacc;
            if (HMODULE module = LoadLibraryW(L"oleacc.dll")) {
                oleacc.create_standard = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
                    reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
                oleacc.lresult_from_object = reinterpret_cast<decltype(&LresultFromObject)>(
                    reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
            }
            if (HMODULE module = LoadLibraryW(L"oleaut32.dll")) {
                oleacc.alloc_string = reinterpret_cast<decltype(&SysAllocStringLen)>(
                    reinterpret_cast<void*>(GetProcAddress(module, "SysAllocStringLen")));
            }
            return oleacc;
        }();
        return loaded;
    }
};

// The type is checked first, since lVal means nothing in a VARIANT of another type.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible of the box, with the label's caption for its name. A reader may
// keep it after the box has gone; from then on it has no label to read.
class NamedBox final : public IAccessible {
public:
    // Takes over the caller's reference to `standard`, which the last Release gives back; `label`
    // is only borrowed.
    NamedBox(IAccessible* standard, const Control* label) : standard_(standard), label_(label) {}
    // From here on get_accName gives the system's name, and the label pointer is never followed
    // again.
    void Forget() { label_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out)
            return E_POINTER;
        // IUnknown and IDispatch must lead to this object too: through the standard one a reader
        // would get the name without the label.
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        if (riid == IID_IOleWindow)  // the box's window, for WindowFromAccessibleObject
            return standard_->QueryInterface(riid, out);
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local, because no member can be read after `delete this`.
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child) || !label_)
            return standard_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        // Read at each request, so a caption changed since the last one is heard. An empty caption
        // still gives a BSTR of length 0, so null can only mean that memory ran out.
        const std::wstring caption = Wide(label_->Caption());
        *name = Oleacc::Get().alloc_string(caption.data(), static_cast<UINT>(caption.size()));
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    // Everything else as the system has it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(riid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(id, riid, locale, flags, params, result, exception, wrong);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        return standard_->get_accChild(child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that outside code cannot delete the object past its reference count.
    ~NamedBox() = default;
    // The first reference belongs to the Naming that made the object.
    LONG references_ = 1;
    IAccessible* standard_;
    const Control* label_;
};

// What the box's subclass holds: the model to find its label in, and its accessible once
// a reader has asked for it.
struct Naming {
    // Borrowed: the model must outlive the box, since the accessible also points at one of its
    // controls.
    const Window* window;
    int box_id;
    NamedBox* accessible = nullptr;
};

LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                         DWORD_PTR data) {
    auto* naming = reinterpret_cast<Naming*>(data);
    // Compared as a LONG because OBJID_CLIENT is negative: on 64-bit Windows 0x00000000FFFFFFFC
    // and 0xFFFFFFFFFFFFFFFC both become -4 and match.
    if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT) {
        const Oleacc& oleacc = Oleacc::Get();
        // alloc_string is required here because get_accName calls it unchecked. When no label is
        // found nothing is kept, so the next request searches again; once found, the label stays
        // the same.
        if (!naming->accessible && oleacc.create_standard && oleacc.alloc_string) {
            const std::optional<int> label = NamingLabel(*naming->window, naming->box_id);
            IAccessible* standard = nullptr;
            if (label && SUCCEEDED(oleacc.create_standard(box, OBJID_CLIENT, IID_IAccessible,
                                                          reinterpret_cast<void**>(&standard))))
                naming->accessible = new NamedBox(standard, &naming->window->control(*label));
        }
        // LresultFromObject takes its own reference for the reader, so the one held by Naming is
        // not spent and the object can serve later requests.
        if (naming->accessible && oleacc.lresult_from_object)
            return oleacc.lresult_from_object(IID_IAccessible, wparam, naming->accessible);
    }
    // The last message a window gets, so its data can go. Forget comes before Release, as readers
    // may still hold references, and the subclass is removed before its data is deleted.
    if (message == WM_NCDESTROY) {
        if (naming->accessible) {
            naming->accessible->Forget();
            naming->accessible->Release();
        }
        RemoveWindowSubclass(box, BoxProc, id);
        delete naming;
    }
    return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace

// The Naming belongs to the subclass from here until WM_NCDESTROY deletes it. Call this on the
// box's own thread: SetWindowSubclass does not work across threads.
void NameByLabel(HWND box, const Window& window, int box_id) {
    SetWindowSubclass(box, BoxProc, 0, reinterpret_cast<DWORD_PTR>(new Naming{&window, box_id}));
}

}  // namespace rt::win32
