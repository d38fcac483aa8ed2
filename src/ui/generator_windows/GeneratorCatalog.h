#pragma once

// Registers the generator, selections and constants windows of the six fixed
// games with the window registry: frmPick3 ... frmKeno, frmPick3Multiple ...
// frmKenoMultiple, frmPick3Constant ... frmKenoConstant.
void registerGeneratorWindows();
