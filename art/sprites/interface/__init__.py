"""Everything that the menus and the HUD are made of. Origins are centred."""
