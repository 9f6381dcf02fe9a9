#pragma once
// A family of windows: one class template over a number, Family<N> for N
// from First to First + Count - 1, each member its own window class (so each
// exists at most once). A number known only at run time reaches its member
// through one table made at compile time; a number outside the family
// reaches none.

#include "gui/platform/Forms.h"

#include <utility>

namespace tv {

template <template <int> class Family, int First, int Count> struct FormFamily {
    // The window of member n as its base class, created and loaded on first
    // touch; nullptr for an n outside the family.
    template <class Base> static Base *form(int n) { return lookUp<Base>(n, true); }
    // The window of member n if it exists, else nullptr; never creates it.
    template <class Base> static Base *existing(int n) { return lookUp<Base>(n, false); }

private:
    template <class Base> using Touch = Base *(*)(bool create);

    template <class Base, int N> static Base *touch(bool create)
    {
        return create ? static_cast<Base *>(tv::form<Family<N>>()) : static_cast<Base *>(existingForm<Family<N>>());
    }

    template <class Base, std::size_t... I> static const Touch<Base> *table(std::index_sequence<I...>)
    {
        static const Touch<Base> touches[] = {&touch<Base, First + static_cast<int>(I)>...};
        return touches;
    }

    template <class Base> static Base *lookUp(int n, bool create)
    {
        if (n < First || n >= First + Count)
            return nullptr;
        return table<Base>(std::make_index_sequence<Count>())[n - First](create);
    }
};

} // namespace tv
