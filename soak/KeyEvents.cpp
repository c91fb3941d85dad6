// Keys, to whatever has the keyboard: the page, a box, a list, another window.
#include "soak/SoakText.h"
#include "soak/UserEvents.h"

Gesture UserEvents::pageKeys(SoakRandom& random) {
  static const std::vector<int> keys = {Qt::Key_Down,   Qt::Key_Up,    Qt::Key_PageDown, Qt::Key_PageUp,
                                        Qt::Key_Home,   Qt::Key_End,   Qt::Key_Escape,   Qt::Key_Return,
                                        Qt::Key_Enter,  Qt::Key_Space, Qt::Key_Tab,      Qt::Key_Backtab,
                                        Qt::Key_Left,   Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Down};
  Gesture gesture;
  for (int i = random.between(1, 4); i > 0; --i) gesture.then(pressKey(random.pick(keys)), random.between(0, 10));
  return gesture;
}

// Ctrl with C, V, X, A, Z, R (reading aloud), + and -, and keys that mean nothing to the program.
Gesture UserEvents::commandKeys(SoakRandom& random) {
  struct Chord {
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  static const std::vector<Chord> chords = {
      {Qt::Key_C, Qt::ControlModifier},     {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
      {Qt::Key_X, Qt::ControlModifier},     {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
      {Qt::Key_Plus, Qt::ControlModifier},  {Qt::Key_Minus, Qt::ControlModifier}, {Qt::Key_Equal, Qt::ControlModifier},
      {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier},
      {Qt::Key_Backspace, Qt::NoModifier},  {Qt::Key_F1, Qt::NoModifier},       {Qt::Key_F10, Qt::NoModifier},
      {Qt::Key_Menu, Qt::NoModifier},       {Qt::Key_F, Qt::AltModifier},        {Qt::Key_Home, Qt::ControlModifier},
      {Qt::Key_End, Qt::ControlModifier},   {Qt::Key_Down, Qt::ShiftModifier},  {Qt::Key_R, Qt::ControlModifier},
  };
  Gesture gesture;
  const Chord& chord = random.pick(chords);
  gesture.then(pressKey(chord.key, chord.modifiers));
  return gesture;
}

Gesture UserEvents::typing(SoakRandom& random) {
  Gesture gesture;
  gesture.then(typeText(SoakText::typed(random)));
  return gesture;
}

// Text from another program, or what this one copied last.
Gesture UserEvents::paste(SoakRandom& random) {
  Gesture gesture;
  if (random.chance(0.5))
    gesture.then(pasteText(SoakText::pasted(random)));
  else
    gesture.then(pressKey(Qt::Key_V, Qt::ControlModifier));
  return gesture;
}
