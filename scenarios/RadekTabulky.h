// Rows of the tests' parameter tables: shown in failure messages and test
// names by their `Jmeno`. One way for every suite.
#pragma once

#include <ostream>
#include <string>

/// Inside a row struct: failure messages print the row as its name.
#define OBLAKAR_RADEK_TABULKY(T)                                      \
  friend void PrintTo(const T& RadekTabulky_, std::ostream* Proud_) { \
    *Proud_ << RadekTabulky_.Jmeno;                                   \
  }

namespace oblakar::scenare {

/// The test name generator of INSTANTIATE_TEST_SUITE_P: the row's name.
struct PodleJmena {
  template <class I>
  std::string operator()(const I& i) const {
    return std::string(i.param.Jmeno);
  }
};

}  // namespace oblakar::scenare
