"""The tunes and the sound effects."""
