#pragma once

class QWidget;

// The needs of a part not shown reach no layout by themselves: a hidden
// widget's new caption or font leaves the layouts around it with the sizes
// they measured before, and the part is cut when it shows. Every part of
// `root` is measured afresh here, in the style it is shown with, and every
// layout of it asked again.
namespace measureafresh {

void measure(QWidget* root);

} // namespace measureafresh
