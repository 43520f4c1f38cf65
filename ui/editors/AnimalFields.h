// The animal parameters the animal editor shows: for each, its page, control name and caption, the
// factor from the stored to the shown value, the control's limits and step, and what an edit does:
// which illustration it redraws and whether it marks the set changed.
#pragma once

#include <vector>

#include "model/KWanimalTypes.h"

namespace verda::ui {

// The illustrations of the animal editor, each redrawn as a whole.
enum class TIllustrationKind { None, Growth, Pasture, Digestibility, Age, Lactation, Trampling };

// Float: a single-precision control over a Single; WholeOfSingle: an integer control over a
// Single; Whole: an integer control over an Integer.
enum class TAnimalFieldType { Float, WholeOfSingle, Whole };

struct TAnimalField {
  int Page;  // 2 .. 12, the page's number in the tree
  const char* Name;     // the control's object name, e.g. "SSE_Wb"
  const char* Caption;  // beside the control
  TAnimalFieldType Type;
  void* (*At)(TAnimalParams&);  // the field: Single or Integer by Type
  double Scale;                 // shown value per stored value
  double Min, Max, Increment;   // in shown units
  TIllustrationKind Redraws;  // redrawn on leaving the control and on its arrows
  bool MarksChanged;            // the edit marks the set changed
};

// Every parameter control of the editor, in page order.
const std::vector<TAnimalField>& AnimalFields();

// The page captions of the tree, page 1 first ("Animal") and page 13 last ("Parameter comparison").
const std::vector<const char*>& AnimalPageCaptions();

}  // namespace verda::ui
