max: 3x + 2y
st
 c1: x + y <= 4
 c2: x + 3 y <= 6
end
