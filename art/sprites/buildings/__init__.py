"""Everything that the crew builds, upgrades or restores."""
