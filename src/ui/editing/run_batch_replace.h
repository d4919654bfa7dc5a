#pragma once

struct Workspace;

/// Applies the user's batch-replace pairs to the script and, if that replaced anything, says how much.
void RunBatchReplace(Workspace& workspace);
