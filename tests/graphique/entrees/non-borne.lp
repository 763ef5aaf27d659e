\ x2 free: the region above c2 and c1, its corners (0, 1) and (3/2, -1/2);
\ phase 1 goes from (0, 0) to (1, 0), phase 2 to (2, 0), where x2_p grows
\ without bound along (1, 1).
max x1 + x2
st
  c1: -x1 + x2 >= -2
  c2: x1 + x2 >= 1
bounds
  x2 free
end
