#pragma once
// The document of the single-document program: it holds nothing and is never saved or loaded
// with content; the chart view owns all state.

namespace vtr {

class CVantrelDoc {
public:
    bool OnNewDocument() { return true; }
    void Serialize() {}
};

}  // namespace vtr
