/*
 * Prints the broken property to stderr and ends the process; a property that holds returns at
 * once.
 */
#include "fuzz/support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Require(bool holds, std::string_view property) {
  if (holds) {
    return;
  }
  // The precision bounds the print, as a string_view need not end in a NUL.
  std::fprintf(stderr, "==fuzz== property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

}  // namespace fuzz
