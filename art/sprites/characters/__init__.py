"""Everyone who walks, flies or slithers: rigs, looks, poses and the atlases made from them."""
