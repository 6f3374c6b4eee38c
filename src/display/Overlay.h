#pragma once

#include "display/AdCardView.h"
#include "display/AlertQueue.h"
#include "display/Sprite.h"
#include "display/TextField.h"

#include <list>
#include <vector>

namespace display {

/// A sprite for the overlay that can hold text fields. It shows only while it is attached, and its
/// fields take touches only while it is attached, visible and not wholly transparent.
class OverlayClip final : public Sprite {
public:
    explicit OverlayClip(const Surface& surface) : surface_(surface) {}

    TextField& addField(const TextField::Format& format);

    void attach() { attached_ = true; }

    /// A field of this clip loses the focus.
    void detach();

    bool attached() const { return attached_; }

    std::vector<TextField*> fields() const;

private:
    void drawContent(const RenderState& state) const override;

    Surface surface_;
    bool attached_ = false;
};

/// What lies above the display tree, in stage pixels: pictures, text fields, the ad card, alerts.
class Overlay {
public:
    explicit Overlay(const Surface& surface);

    /// For pictures that take no touches, such as a loading screen. Beneath the clips.
    Sprite& pictures() { return pictures_; }

    /// A new clip, not yet attached.
    OverlayClip& addClip();

    /// Takes the keyboard focus from whichever field has it.
    void clearFocus();

    AlertQueue& alerts() { return alerts_; }
    AdCardView& adCard() { return adCard_; }

    /// The fields that a touch could reach, the topmost last.
    std::vector<TextField*> shownFields() const;

private:
    friend class Stage;

    /// Those that return a value tell whether the overlay took the event.
    bool touchBegan(const platform::Touch& touch);
    void touchMoved(const platform::Touch& touch);
    void touchEnded(const platform::Touch& touch);
    bool keyPressed(platform::Key key);
    void textEntered(std::string_view text);

    void keepFocusOnlyIn(const TextField* kept);

    /// The field that typing goes to, if any.
    TextField* typingField() const;

    /// The dialog that takes all input, if any.
    Dialog* topDialog() const;

    void render(const RenderState& state) const;

    Surface surface_;
    Sprite pictures_;
    std::list<OverlayClip> clips_; ///< A listener may add one while they are walked.
    AdCardView adCard_;
    AlertQueue alerts_;
};

} // namespace display
