// Dialog templates: the text of a resource ID.dialog. A line is a comment (#), the caption or a control.
//
//   caption "Edit block"
//   static 4001 "Name"
//   listbox 4003 sorted
//   button 4008 "OK" ok
//
// A control has a kind (static, edit, button, check, radio, listbox, list, grid, picture), an id, and any of:
// a text in quotes; ok, cancel or help (the role of a button); disabled; readonly; sorted (list box);
// multiselect and editlabels (list); WIDTHxHEIGHT (picture).
#pragma once

#include <optional>

#include "ui/Controls.h"

struct DialogTemplate {
  struct Control {
    ControlKind kind = ControlKind::kStatic;
    int id = 0;
    OdString text;
    ControlStyle style;
    bool enabled = true;
  };

  // None when a line cannot be read or an id is used twice.
  static std::optional<DialogTemplate> parse(std::wstring_view text);

  OdString caption;
  OdArray<Control> controls;
};

// The word for a kind of control in a template.
std::wstring_view nameOf(ControlKind kind);
