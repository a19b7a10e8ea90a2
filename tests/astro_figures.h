// Table-driven comparison of computed figures with published ones: each case
// names the quantity, the value the program produced, the expected figure and
// the tolerance that matches the figure's printed digits (0 where exact).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <initializer_list>

namespace galilean::figures {

struct Figure {
  const char* label;
  double got;
  double want;
  double tolerance;
};

inline void expectFigures(std::initializer_list<Figure> figures) {
  for (const Figure& f : figures) {
    const double difference = std::fabs(f.got - f.want);
    EXPECT_TRUE(difference <= f.tolerance)
        << f.label << ": want " << std::setprecision(17) << f.want << ", got " << f.got << ", tolerance "
        << f.tolerance << " (off by " << difference << ")";
  }
}

}  // namespace galilean::figures
