#pragma once

/// How one play of a level ended. Escaped is a restart or a return to the map.
enum class PlayOutcome { Won, Failed, Escaped };
