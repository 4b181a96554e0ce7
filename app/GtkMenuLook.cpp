/*
 * Looks up GTK functions by name in the running process and uses them on the label widgets inside
 * wx menu items. A menu item leads to its native widget, then to that widget's child, which is
 * accepted only after a type check. If one function is missing, or the build is not for GTK, the
 * setters do nothing and the getter returns 0.
 */
#include "app/GtkMenuLook.h"

#include <wx/menu.h>

#include <dlfcn.h>

namespace vtr {

namespace {

// GTK's own types, as far as these calls need them.
using Widget = void;
using TypeId = unsigned long;
constexpr int kEllipsizeEnd = 3;  // PANGO_ELLIPSIZE_END

// Null when the process has no such symbol; Function must match the C signature exactly, since the
// cast is unchecked.
template <class Function>
Function Lookup(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

struct Gtk {
    Widget* (*binGetChild)(Widget*) = Lookup<Widget* (*)(Widget*)>("gtk_bin_get_child");
    TypeId (*labelType)() = Lookup<TypeId (*)()>("gtk_label_get_type");
    TypeId (*accelLabelType)() = Lookup<TypeId (*)()>("gtk_accel_label_get_type");
    int (*isA)(Widget*, TypeId) = Lookup<int (*)(Widget*, TypeId)>("g_type_check_instance_is_a");
    void (*setEllipsize)(Widget*, int) = Lookup<void (*)(Widget*, int)>("gtk_label_set_ellipsize");
    void (*setAccel)(Widget*, unsigned, unsigned) = Lookup<void (*)(Widget*, unsigned, unsigned)>("gtk_accel_label_set_accel");
    void (*getAccel)(Widget*, unsigned*, unsigned*) =
        Lookup<void (*)(Widget*, unsigned*, unsigned*)>("gtk_accel_label_get_accel");

    bool Complete() const
    {
        return binGetChild && labelType && accelLabelType && isA && setEllipsize && setAccel && getAccel;
    }
    // The label inside a menu item when it is of `type`; null otherwise.
    Widget* LabelOf(Widget* item, TypeId (*type)()) const
    {
        if (item == nullptr)
            return nullptr;
        Widget* child = binGetChild(item);
        return child != nullptr && isA(child, type()) ? child : nullptr;
    }
};

const Gtk* TheGtk()
{
    // The lookups run once, on first use, so a table found incomplete then stays unusable for the
    // whole run.
    static const Gtk gtk;
    return gtk.Complete() ? &gtk : nullptr;
}

Widget* AccelLabelOf(const wxMenuItem& item)
{
#ifdef __WXGTK__
    if (const Gtk* gtk = TheGtk())
        return gtk->LabelOf(item.GetMenuItem(), gtk->accelLabelType);
#endif
    return nullptr;
}

}  // namespace

// A non-null label proves that TheGtk() is non-null too, so it is dereferenced without a second
// test.
void ShowShortcutHint(wxMenuItem& item, char key)
{
    // The characters used here have key values equal to their codes (GDK_KEY_plus is 0x2b).
    if (Widget* label = AccelLabelOf(item))
        TheGtk()->setAccel(label, static_cast<unsigned char>(key), 0);
}

char ShownShortcutHint(const wxMenuItem& item)
{
    unsigned key = 0;
    unsigned modifiers = 0;
    if (Widget* label = AccelLabelOf(item))
        TheGtk()->getAccel(label, &key, &modifiers);
    // Only a plain ASCII key counts: 0x2b with no modifier gives '+', while the same key with a
    // modifier, or any code from 0x80 up, gives 0.
    return key > 0 && key < 0x80 && modifiers == 0 ? static_cast<char>(key) : 0;
}

void LetMenuTitlesShorten(wxMenuBar& bar)
{
#ifdef __WXGTK__
    const Gtk* gtk = TheGtk();
    if (gtk == nullptr)
        return;
    for (std::size_t i = 0; i < bar.GetMenuCount(); ++i)
        if (Widget* label = gtk->LabelOf(bar.GetMenu(i)->m_owner, gtk->labelType))
            gtk->setEllipsize(label, kEllipsizeEnd);
#else
    (void)bar;
#endif
}

}  // namespace vtr
