#pragma once

#include "display/Sprite.h"
#include "display/TextField.h"
#include "platform/AdCard.h"
#include "platform/Alerts.h"

namespace display {

/// A sprite for the overlay that can hold text fields. It shows only while it is attached, and its
/// fields take touches only while it is attached, visible and not wholly transparent.
class OverlayClip final : public Sprite {
public:
    TextField& addField(const TextField::Format& format);

    void attach();

    /// A field of this clip loses the focus.
    void detach();

    bool attached() const;
};

/// What lies above the display tree, in stage pixels: pictures, text fields, the ad card, alerts.
class Overlay {
public:
    /// For pictures that take no touches, such as a loading screen. Beneath the clips.
    Sprite& pictures();

    /// A new clip, not yet attached.
    OverlayClip& addClip();

    /// Takes the keyboard focus from whichever field has it.
    void clearFocus();

    platform::Alerts& alerts();
    platform::AdCard& adCard();
};

} // namespace display
