/*
 * Sends touches, keys and text to what lies above the display tree, and draws it from the bottom
 * up. A dialog, an alert before the ad card, takes input ahead of the text fields. Without one, a
 * touch picks the field that gets the focus, and typing goes there. Clips are walked in drawing
 * order, so a later hit lies on top.
 */
#include "display/Overlay.h"

#include "display/RenderState.h"

namespace display {

namespace {

bool shows(const DisplayObject& object) {
    return object.visible && object.alpha > 0;
}

} // namespace

TextField& OverlayClip::addField(const TextField::Format& format) {
    return add<TextField>(format, surface_.font, surface_.clock);
}

void OverlayClip::detach() {
    attached_ = false;
    // A field that kept its focus would take typing again as soon as the clip came back.
    for (TextField* field : fields())
        field->dropFocus();
}

std::vector<TextField*> OverlayClip::fields() const {
    std::vector<TextField*> found;
    // Direct children only: a field inside a nested sprite is not found.
    for (const auto& child : children())
        if (auto* field = dynamic_cast<TextField*>(child.get()))
            found.push_back(field);
    return found;
}

void OverlayClip::drawContent(const RenderState& state) const {
    if (attached_)
        Sprite::drawContent(state);
}

Overlay::Overlay(const Surface& surface) : surface_(surface), adCard_(surface), alerts_(surface) {}

OverlayClip& Overlay::addClip() {
    return clips_.emplace_back(surface_);
}

void Overlay::clearFocus() {
    keepFocusOnlyIn(nullptr);
}

void Overlay::keepFocusOnlyIn(const TextField* kept) {
    for (const OverlayClip& clip : clips_)
        for (TextField* field : clip.fields())
            if (field != kept)
                field->dropFocus();
}

std::vector<TextField*> Overlay::shownFields() const {
    std::vector<TextField*> shown;
    for (const OverlayClip& clip : clips_)
        if (clip.attached() && shows(clip))
            for (TextField* field : clip.fields())
                if (shows(*field))
                    shown.push_back(field);
    return shown;
}

bool Overlay::touchBegan(const platform::Touch& touch) {
    if (Dialog* dialog = topDialog()) {
        dialog->touchBegan(touch);
        return true;
    }
    TextField* touched = nullptr;
    for (TextField* field : shownFields())
        if (field->boundsOnStage().contains(touch.x, touch.y))
            touched = field;

    // A touch beside the fields drops the focus too, but returns false, so the caller still gets
    // to use it.
    keepFocusOnlyIn(touched);
    if (touched)
        touched->focusAt(touch.x);
    return touched != nullptr;
}

void Overlay::touchMoved(const platform::Touch& touch) {
    if (Dialog* dialog = topDialog())
        dialog->touchMoved(touch);
}

void Overlay::touchEnded(const platform::Touch& touch) {
    Dialog* top = topDialog();
    // An alert may have come up over the card while its close control was held.
    if (Dialog* card = adCard_.dialog(); card && card != top)
        card->letGo();
    if (top)
        top->touchEnded(touch);
}

bool Overlay::keyPressed(platform::Key key) {
    if (Dialog* dialog = topDialog()) {
        if (key == platform::Key::Back)
            dialog->chooseLast();
        return true;
    }
    // With the focus gone, no field is found below, and Back is reported as not taken.
    if (key == platform::Key::Back)
        clearFocus();
    TextField* field = typingField();
    return field && field->press(key);
}

void Overlay::textEntered(std::string_view text) {
    if (TextField* field = typingField())
        field->type(text);
}

TextField* Overlay::typingField() const {
    // A dialog holds typing back without taking the focus away, so it can go on in the same field
    // afterwards.
    if (!topDialog())
        for (TextField* field : shownFields())
            if (field->focused())
                return field;
    return nullptr;
}

Dialog* Overlay::topDialog() const {
    return alerts_.dialog() ? alerts_.dialog() : adCard_.dialog();
}

void Overlay::render(const RenderState& state) const {
    pictures_.render(state);
    for (const OverlayClip& clip : clips_)
        clip.render(state);
    // The alert comes last, to cover the card, just as topDialog prefers it for input.
    for (Dialog* dialog : {adCard_.dialog(), alerts_.dialog()})
        if (dialog)
            dialog->render(state);
}

} // namespace display
