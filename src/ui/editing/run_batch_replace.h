#pragma once

struct Workspace;

/// Applies the user's batch-replace pairs to the script and, if that replaced anything, says how much. A run
/// that the user stops leaves the script as it was.
void RunBatchReplace(Workspace& workspace);
