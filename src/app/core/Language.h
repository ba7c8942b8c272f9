#pragma once
// Whether the app runs in German; the match ball's material choice reads
// it. Nothing sets it.
namespace GVX {

class Language {
public:
    static inline bool IsGerman = false;
};

}  // namespace GVX
