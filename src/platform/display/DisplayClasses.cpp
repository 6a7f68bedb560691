// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/DisplayClasses.hpp"

#include "core/ClassBuilder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace zz {

// Registers the display classes with their parents and named properties, on the first call only.
// Each property pairs a name with a getter and a setter of the class, and subclasses name a parent
// instead of listing its properties again. The parents named here are themselves registered
// earlier in the same run, from the base object down to the clip and the text field.
void registerDisplayClasses() {
  // The initialiser of a function-local static runs once, and concurrent first callers wait for it
  // to finish; later calls find it done and register nothing twice.
  static const bool done = [] {
    // The setters named here are the ones direct callers use, so their side effects belong to the
    // property: `x` marks the kept matrices stale and `rotation` wraps its angle. `setWidth` and
    // `setHeight` are virtual, and a call through a member pointer still reaches a subclass's
    // override.
    ClassBuilder<DisplayObject>("display.DisplayObject")
        .property("x", &DisplayObject::x, &DisplayObject::setX)
        .property("y", &DisplayObject::y, &DisplayObject::setY)
        .property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
        .property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
        .property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation)
        .property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
        .property("visible", &DisplayObject::visible, &DisplayObject::setVisible)
        .property("name", &DisplayObject::name, &DisplayObject::setName)
        .property("width", &DisplayObject::width, &DisplayObject::setWidth)
        .property("height", &DisplayObject::height, &DisplayObject::setHeight)
        .property("mouseEnabled", &DisplayObject::mouseEnabled, &DisplayObject::setMouseEnabled)
        .add();
    ClassBuilder<DisplayObjectContainer>("display.DisplayObjectContainer")
        .parent<DisplayObject>()
        .property("mouseChildren", &DisplayObjectContainer::mouseChildren,
                  &DisplayObjectContainer::setMouseChildren)
        .add();
    ClassBuilder<Sprite>("display.Sprite").parent<DisplayObjectContainer>().add();
    ClassBuilder<MovieClip>("display.MovieClip").parent<Sprite>().add();
    ClassBuilder<Stage>("display.Stage").parent<DisplayObjectContainer>().add();
    ClassBuilder<Bitmap>("display.Bitmap")
        .parent<DisplayObject>()
        .property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing)
        .add();
    ClassBuilder<Shape>("display.Shape").parent<DisplayObject>().add();
    ClassBuilder<TextField>("display.TextField")
        .parent<DisplayObject>()
        .property("text", &TextField::text, &TextField::setText)
        .property("textColor", &TextField::textColor, &TextField::setTextColor)
        .add();
    return true;
  }();
  (void)done;
}

}  // namespace zz
