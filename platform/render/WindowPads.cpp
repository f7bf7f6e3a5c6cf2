/*
 * Keeps the open controllers by instance id and queues their joins, leaves, buttons and stick
 * positions on the engine's pads. A device must be added before its buttons and axes arrive, since
 * SDL reports those for opened controllers. Stick events carry one axis each, so the last value of
 * every axis is remembered to queue x and y together.
 */
#include "platform/render/WindowPads.h"

#include <SDL.h>

#include "platform/engine/Log.h"
#include "platform/engine/Pads.h"

namespace pv {

namespace {

// Buttons without an engine counterpart become `count`, which is still queued.
PadButton pad_button(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::a;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::b;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::x;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::right_shoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::right;
    default: return PadButton::count;
  }
}

}  // namespace

WindowPads::~WindowPads() {
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
}

bool WindowPads::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // The event names a device index; the pad is known by its instance id from here on.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      // Still true on failure: the event was a controller's, so WindowInput need not look at it.
      if (!pad) {
        log_line(std::string("pads: a controller could not be opened: ") + SDL_GetError());
        return true;
      }
      int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // SDL counts opens of the same controller, so a second one is closed again at once and the
      // first stays usable.
      if (open_.count(id)) {
        SDL_GameControllerClose(pad);
        return true;
      }
      open_[id] = pad;
      pads_.queue_connect(id, true);
      log_line(std::string("pads: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "a controller") + " joined");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Here `which` is already the instance id, unlike the device index in the added event.
      int id = e.cdevice.which;
      if (auto it = open_.find(id); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      pads_.queue_connect(id, false);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pads_.queue_button(e.cbutton.which, pad_button(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      int axis = e.caxis.axis;
      if (axis > SDL_CONTROLLER_AXIS_RIGHTY) return true;  // the triggers are not used
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      // Eight slots for each controller keep the keys apart, as SDL has six axes: axis 3 of
      // instance 2 is stored at 2 * 8 + 3 = 19.
      axis_values_[e.caxis.which * 8 + axis] = v;
      int stick = axis >= SDL_CONTROLLER_AXIS_RIGHTX ? 1 : 0;
      int first = stick * 2;
      // The axis that did not move comes from the map, 0 until its first event. y is negated below
      // because SDL's grows downwards.
      float x = axis_values_[e.caxis.which * 8 + first], y = axis_values_[e.caxis.which * 8 + first + 1];
      pads_.queue_stick(e.caxis.which, stick ? PadStick::right : PadStick::left, x, -y);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace pv
